# Installation in the layout of a Debian desktop program:
#   <prefix>/lib/orva2004/     the programs, libguiabarx.so, and links to the data
#   <prefix>/share/orva2004/   reference tables, help pages, icon of the window
#   <prefix>/bin/              orva2002 (a launcher that prepares ~/ORVA2004) and orvacli
#   <prefix>/share/applications, <prefix>/share/icons/hicolor   the menu entry and its icon
# The programs look for the help, the tables, the icon and the slip library in
# their own folder, so the program folder links to the data folder.
# CPack makes the .deb (cpack -G DEB in the build folder), whose dependencies
# are found from the libraries the programs link.
include(GNUInstallDirs)

set(ORVA_DIR_PROGRAMA lib/orva2004)
set(ORVA_DIR_DADOS ${CMAKE_INSTALL_DATADIR}/orva2004)
set(ORVA_DIR_PROGRAMA_ABS ${CMAKE_INSTALL_PREFIX}/${ORVA_DIR_PROGRAMA})
set(ORVA_DIR_DADOS_ABS ${CMAKE_INSTALL_PREFIX}/${ORVA_DIR_DADOS})

foreach(programa orva2002 orvacli guiabar)
  if(TARGET ${programa})
    install(TARGETS ${programa} RUNTIME DESTINATION ${ORVA_DIR_PROGRAMA} LIBRARY DESTINATION ${ORVA_DIR_PROGRAMA})
  endif()
endforeach()
# A configuration with the program's libraries shared (the tests' own) installs
# them beside the programs, which find them there.
if(ORVA_BIBLIOTECAS_COMPARTILHADAS)
  foreach(sub core platform tables pending model calc demonstratives files imports store fachada print ui)
    if(TARGET orva_${sub})
      install(TARGETS orva_${sub} LIBRARY DESTINATION ${ORVA_DIR_PROGRAMA})
    endif()
  endforeach()
  foreach(programa orva2002 orvacli)
    if(TARGET ${programa})
      set_target_properties(${programa} PROPERTIES INSTALL_RPATH "\$ORIGIN")
    endif()
  endforeach()
endif()

install(DIRECTORY ${ORVA_DATA_DIR}/TabelasBase ${ORVA_DATA_DIR}/ajuda DESTINATION ${ORVA_DIR_DADOS})
install(FILES ${ORVA_DATA_DIR}/nrx.ico DESTINATION ${ORVA_DIR_DADOS})

# The program folder's links to the data, relative so that a staging folder
# (DESTDIR, the package being made) holds them as they will be.
foreach(dado TabelasBase ajuda nrx.ico)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${ORVA_DIR_PROGRAMA_ABS}\")
    file(CREATE_LINK \"../../${ORVA_DIR_DADOS}/${dado}\" \"\$ENV{DESTDIR}${ORVA_DIR_PROGRAMA_ABS}/${dado}\" SYMBOLIC)")
endforeach()

# The launchers.
if(TARGET orva2002)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/orva2002.in ${CMAKE_BINARY_DIR}/instalacao/orva2002 @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/instalacao/orva2002 DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ORVA_DATA_DIR}/icones/orva2004.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ORVA_DATA_DIR}/icones/orva2004.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(tamanho 16 32)
    install(FILES ${ORVA_DATA_DIR}/icones/orva2004-${tamanho}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamanho}x${tamanho}/apps RENAME orva2004.png)
  endforeach()
endif()
if(TARGET orvacli)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"../${ORVA_DIR_PROGRAMA}/orvacli\" \"\$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orvacli\" SYMBOLIC)")
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orva2004)
set(CPACK_PACKAGE_VENDOR "ORVA2004")
set(CPACK_PACKAGE_CONTACT "ORVA2004 <orva2004@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Declaração de ajuste anual do imposto de renda, exercício 2004")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Declaração de ajuste anual do imposto de renda, exercício 2004\n Preenche, calcula, confere, guarda, imprime e prepara para entrega a\n declaração de ajuste anual do exercício 2004 (ano-calendário 2003): o\n programa de janelas orva2002 e a ferramenta de linha de comando orvacli.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries linked give the dependencies; Qt's screen plugins are loaded,
# not linked, so they are named here. Qt's translations put its own dialogs'
# texts in Portuguese; the program runs without them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# dpkg-shlibdeps looks for the slip library among the packaged files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
include(CPack)
