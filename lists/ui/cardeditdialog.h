#pragma once

#include "lists/jsonrequest.h"

#include <QDialog>

class CardsJSONModel;
class DateComboWidget;
class OverlayWidget;
class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// Adds a client card or edits one: name, sex, birthday and a note. It sends the card through the
// cards model and stays open under a loading cover until the service has confirmed it.
class cardEditDialog : public QDialog
{
    Q_OBJECT

public:
    // A card id of -1 adds a card.
    cardEditDialog(CardsJSONModel *cardsModel, int cardId, QWidget *parent = nullptr);
    ~cardEditDialog() override;

    // The longest name and note a card takes, in characters.
    static constexpr int MaximumNameLength = 200;
    static constexpr int MaximumNoteLength = 5000;

    QLineEdit *nameEdit() const { return m_nameEdit; }
    QRadioButton *maleButton() const { return m_male; }
    QRadioButton *femaleButton() const { return m_female; }
    DateComboWidget *birthdayEdit() const { return m_birthdayEdit; }
    QPlainTextEdit *commentsEdit() const { return m_commentsEdit; }
    OverlayWidget *overlay() const { return m_overlay; }

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void beginCardsLoading();
    void endCardsLoading(bool isError, const QString &errorString,
                         JSONRequest::JSONRequestType rtype);

private:
    QLineEdit *m_nameEdit = nullptr;
    QRadioButton *m_male = nullptr;
    QRadioButton *m_female = nullptr;
    DateComboWidget *m_birthdayEdit = nullptr;
    QPlainTextEdit *m_commentsEdit = nullptr;
    CardsJSONModel *m_cardsModel = nullptr;
    int m_cardId = -1;
    OverlayWidget *m_overlay = nullptr;
    // From an OK that sent the card until its reply: the cover lets clicks through, and a second
    // OK would send the card again.
    bool m_pending = false;
};
