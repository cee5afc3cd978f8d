#pragma once
// The model question of a new return: complete or simplified.
#include <QDialog>
#include <optional>

namespace orva {

class TfrOpcaoDeclaracao : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 1003;
    explicit TfrOpcaoDeclaracao(QWidget* pai = nullptr);
    // true for the complete model, false for the simplified one, none when cancelled.
    static std::optional<bool> perguntar(QWidget* pai);
    bool completa() const { return completa_; }

private:
    bool completa_ = true;
};

}  // namespace orva
