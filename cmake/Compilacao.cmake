# How the program's libraries are built: the include root each one offers, shared
# or static, unity batches and precompiled headers; ccache and mold when present.
# Measured with scripts/medir-compilacao.sh on a two-core machine.

# --- Tools -------------------------------------------------------------------
# ccache pays on rebuilds (another configuration, a branch switched back); mold
# links the many test programs several times faster than ld.bfd. Both are used
# when the machine has them and the configuration does not choose otherwise.
if(ORVA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ORVA_CCACHE_PROGRAMA ccache)
  if(ORVA_CCACHE_PROGRAMA)
    # Precompiled headers are cached too: ccache must see through them.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${ORVA_CCACHE_PROGRAMA})
  endif()
endif()
if(ORVA_MOLD)
  find_program(ORVA_MOLD_PROGRAMA mold)
  if(ORVA_MOLD_PROGRAMA)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# --- Shared or static --------------------------------------------------------
# AUTO: shared when the tests are built, so that the ~60 test programs link the
# program once instead of each carrying a static copy; static otherwise, as the
# programs are installed and shipped.
if(ORVA_COMPARTILHADAS STREQUAL "AUTO")
  set(ORVA_BIBLIOTECAS_COMPARTILHADAS ${ORVA_TESTS})
elseif(ORVA_COMPARTILHADAS)
  set(ORVA_BIBLIOTECAS_COMPARTILHADAS ON)
else()
  set(ORVA_BIBLIOTECAS_COMPARTILHADAS OFF)
endif()

# --- Include roots -----------------------------------------------------------
# Sources include the program's headers as "subsystem/Header.hpp". Each
# subsystem's root is a folder of the build that holds only that subsystem
# (a link to src/<subsystem>), offered by the subsystem's target: a target sees
# the headers of what it links, and no others.
#   orva_raiz_include(ALVO SUBSISTEMA [USO PUBLIC|INTERFACE] [ARQUIVOS a.h ...])
# With ARQUIVOS the root holds only those headers of the subsystem.
function(orva_raiz_include alvo sub)
  cmake_parse_arguments(R "" "USO;NOME" "ARQUIVOS" ${ARGN})
  if(NOT R_USO)
    set(R_USO PUBLIC)
  endif()
  if(NOT R_NOME)
    set(R_NOME ${sub})
  endif()
  set(raiz ${CMAKE_BINARY_DIR}/include/${R_NOME})
  if(R_ARQUIVOS)
    foreach(a IN LISTS R_ARQUIVOS)
      orva_link(${CMAKE_SOURCE_DIR}/src/${sub}/${a} ${raiz}/${sub}/${a})
    endforeach()
  else()
    orva_link(${CMAKE_SOURCE_DIR}/src/${sub} ${raiz}/${sub})
  endif()
  target_include_directories(${alvo} ${R_USO} ${raiz})
endfunction()

# A symbolic link at LINK to ALVO, made again when it points elsewhere (a
# build folder configured from another source tree).
function(orva_link alvo link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} atual)
    if(atual STREQUAL alvo)
      return()
    endif()
    file(REMOVE ${link})
  endif()
  get_filename_component(pasta ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${pasta})
  file(CREATE_LINK ${alvo} ${link} SYMBOLIC)
endfunction()

# --- Precompiled headers -----------------------------------------------------
# The standard headers that most of the engine's units include, parsed once for
# every engine library (they share compile flags, so one header serves all).
set(ORVA_PCH_MOTOR
    <algorithm> <array> <cstddef> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <utility> <vector>)
# The window's Qt Widgets headers.
set(ORVA_PCH_JANELA
    ${ORVA_PCH_MOTOR}
    <QApplication> <QComboBox> <QDialog> <QDialogButtonBox> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QLabel> <QLineEdit> <QPushButton> <QRadioButton> <QString>
    <QTreeWidget> <QVBoxLayout> <QWidget>)

# orva_pch(ALVO GRUPO HEADERS...): ALVO precompiles HEADERS for GRUPO, or reuses
# the header of the group's first target.
function(orva_pch alvo grupo)
  if(NOT ORVA_PCH)
    return()
  endif()
  get_property(doador GLOBAL PROPERTY ORVA_PCH_DOADOR_${grupo})
  if(doador)
    target_precompile_headers(${alvo} REUSE_FROM ${doador})
  else()
    target_precompile_headers(${alvo} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ORVA_PCH_DOADOR_${grupo} ${alvo})
  endif()
endfunction()

# orva_pch_programa(ALVO GRUPO LIBS ... HEADERS ...): the test programs of a
# group reuse the header of a program made for that alone (orva_pch_GRUPO),
# which links LIBS and defines nothing else: GCC takes a precompiled header only
# in units that define, alike, every macro it was made with, and each test
# program defines its own folders.
function(orva_pch_programa alvo grupo)
  if(NOT ORVA_PCH)
    return()
  endif()
  cmake_parse_arguments(P "" "" "LIBS;HEADERS" ${ARGN})
  set(doador orva_pch_${grupo})
  if(NOT TARGET ${doador})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/${grupo}.cpp CONTENT "int main() { return 0; }\n")
    add_executable(${doador} ${CMAKE_BINARY_DIR}/pch/${grupo}.cpp)
    target_link_libraries(${doador} PRIVATE ${P_LIBS})
    target_precompile_headers(${doador} PRIVATE ${P_HEADERS})
    set_target_properties(${doador} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  endif()
  target_precompile_headers(${alvo} REUSE_FROM ${doador})
  # A program whose sources include their own moc output gets an empty moc
  # collection from AUTOMOC; loading the precompiled header for it would cost
  # two seconds a program for nothing.
  foreach(t ${alvo} ${doador})
    get_target_property(automoc ${t} AUTOMOC)
    get_target_property(pasta ${t} BINARY_DIR)
    if(automoc)
      set_source_files_properties(${pasta}/${t}_autogen/mocs_compilation.cpp
          TARGET_DIRECTORY ${t} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# --- Libraries ---------------------------------------------------------------
# orva_biblioteca(ALVO SUBSISTEMA [ESTATICA] [UNIDADE] [SEM_PCH] FONTES ...): one
# of the program's libraries, with its include root and the engine's
# precompiled header (every library is position-independent, static or shared,
# so the flags match). UNIDADE builds it in unity batches (the sources must keep
# their file-local names apart); ESTATICA keeps it static in every configuration.
function(orva_biblioteca alvo sub)
  cmake_parse_arguments(B "ESTATICA;UNIDADE;SEM_PCH" "" "FONTES" ${ARGN})
  if(ORVA_BIBLIOTECAS_COMPARTILHADAS AND NOT B_ESTATICA)
    add_library(${alvo} SHARED ${B_FONTES})
    # No <target>_EXPORTS macro (nothing reads it): every library keeps the same
    # definitions, so that the one precompiled header serves them all.
    set_target_properties(${alvo} PROPERTIES DEFINE_SYMBOL "")
  else()
    add_library(${alvo} STATIC ${B_FONTES})
  endif()
  orva_raiz_include(${alvo} ${sub})
  if(B_UNIDADE AND ORVA_UNITY)
    set_target_properties(${alvo} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORVA_UNITY_LOTE})
  endif()
  if(NOT B_SEM_PCH)
    orva_pch(${alvo} motor ${ORVA_PCH_MOTOR})
  endif()
endfunction()
