"""The pages an account names besides the service's calls (its "urls"): help at /help/ and the
account's pages below /accounts/ (the account page itself, and "forgotpassword.html" and
"delete.html", which the login window appends). The local service has no web site behind them:
each is a small page of its own saying what the local service does instead, in the language of
the latest login where a text is written for it (the address carries the language: /help/de/),
else in English."""

import html
import re

from .collation import DEFAULT_LANGUAGE

HELP, ACCOUNT, FORGOT_PASSWORD, DELETE = "help", "account", "forgotpassword", "delete"

# Per language, per page: the title and the text.
TEXTS = {
    "en": {
        HELP: ("Help", "The local web service stands in for the Lumivex web service on this "
                       "computer. Log in as demo with the password demo: the cards of the demo "
                       "account hold scans of every kind."),
        ACCOUNT: ("My account", "The accounts of the local web service live in its data folder. "
                                "The demo account is made at the service's first start."),
        FORGOT_PASSWORD: ("Forgot password?", "The local web service sends no e-mail. The "
                                              "password of the demo account is demo."),
        DELETE: ("Delete my account", "An account of the local web service goes with its data "
                                      "folder."),
    },
    "de": {
        HELP: ("Hilfe", "Der lokale Webdienst vertritt auf diesem Computer den Lumivex-Webdienst. "
                        "Melden Sie sich als demo mit dem Passwort demo an: Die Karten des "
                        "Demokontos enthalten Scans jeder Art."),
        ACCOUNT: ("Mein Konto", "Die Konten des lokalen Webdienstes liegen in seinem "
                                "Datenordner. Das Demokonto wird beim ersten Start des Dienstes "
                                "angelegt."),
        FORGOT_PASSWORD: ("Passwort vergessen?", "Der lokale Webdienst versendet keine E-Mails. "
                                                 "Das Passwort des Demokontos lautet demo."),
        DELETE: ("Mein Konto löschen", "Ein Konto des lokalen Webdienstes wird mit seinem "
                                       "Datenordner gelöscht."),
    },
    "fr": {
        HELP: ("Aide", "Le service web local remplace le service web Lumivex sur cet ordinateur. "
                       "Connectez-vous en tant que demo avec le mot de passe demo : les fiches du "
                       "compte de démonstration contiennent des scans de tous types."),
        ACCOUNT: ("Mon compte", "Les comptes du service web local se trouvent dans son dossier "
                                "de données. Le compte de démonstration est créé au premier "
                                "démarrage du service."),
        FORGOT_PASSWORD: ("Mot de passe oublié ?", "Le service web local n'envoie aucun e-mail. "
                                                   "Le mot de passe du compte de démonstration "
                                                   "est demo."),
        DELETE: ("Supprimer mon compte", "Un compte du service web local disparaît avec son "
                                         "dossier de données."),
    },
    "es": {
        HELP: ("Ayuda", "El servicio web local sustituye al servicio web de Lumivex en este "
                        "equipo. Inicie sesión como demo con la contraseña demo: las fichas de "
                        "la cuenta de demostración contienen escaneos de todo tipo."),
        ACCOUNT: ("Mi cuenta", "Las cuentas del servicio web local están en su carpeta de "
                               "datos. La cuenta de demostración se crea al primer inicio del "
                               "servicio."),
        FORGOT_PASSWORD: ("¿Olvidó su contraseña?", "El servicio web local no envía correos. La "
                                                    "contraseña de la cuenta de demostración es "
                                                    "demo."),
        DELETE: ("Eliminar mi cuenta", "Una cuenta del servicio web local se elimina con su "
                                       "carpeta de datos."),
    },
    "it": {
        HELP: ("Guida", "Il servizio web locale sostituisce il servizio web Lumivex su questo "
                        "computer. Accedi come demo con la password demo: le schede dell'account "
                        "demo contengono scansioni di ogni tipo."),
        ACCOUNT: ("Il mio account", "Gli account del servizio web locale si trovano nella sua "
                                    "cartella dei dati. L'account demo viene creato al primo "
                                    "avvio del servizio."),
        FORGOT_PASSWORD: ("Password dimenticata?", "Il servizio web locale non invia e-mail. La "
                                                   "password dell'account demo è demo."),
        DELETE: ("Elimina il mio account", "Un account del servizio web locale se ne va con la "
                                           "sua cartella dei dati."),
    },
    "pt": {
        HELP: ("Ajuda", "O serviço web local substitui o serviço web Lumivex neste computador. "
                        "Entre como demo com a senha demo: as fichas da conta de demonstração "
                        "contêm exames de todos os tipos."),
        ACCOUNT: ("Minha conta", "As contas do serviço web local ficam na sua pasta de dados. A "
                                 "conta de demonstração é criada no primeiro início do serviço."),
        FORGOT_PASSWORD: ("Esqueceu a senha?", "O serviço web local não envia e-mails. A senha "
                                               "da conta de demonstração é demo."),
        DELETE: ("Excluir minha conta", "Uma conta do serviço web local é excluída com a sua "
                                        "pasta de dados."),
    },
    "nl": {
        HELP: ("Help", "De lokale webdienst vervangt op deze computer de webdienst van Lumivex. "
                       "Meld u aan als demo met het wachtwoord demo: de kaarten van het "
                       "demo-account bevatten scans van elk soort."),
        ACCOUNT: ("Mijn account", "De accounts van de lokale webdienst staan in zijn "
                                  "gegevensmap. Het demo-account wordt bij de eerste start van "
                                  "de dienst aangemaakt."),
        FORGOT_PASSWORD: ("Wachtwoord vergeten?", "De lokale webdienst verstuurt geen e-mail. "
                                                  "Het wachtwoord van het demo-account is demo."),
        DELETE: ("Mijn account verwijderen", "Een account van de lokale webdienst verdwijnt met "
                                             "zijn gegevensmap."),
    },
    "ru": {
        HELP: ("Справка", "Локальный веб-сервис заменяет веб-сервис Lumivex на этом компьютере. "
                          "Войдите как demo с паролем demo: в карточках демо-аккаунта есть "
                          "сканирования всех видов."),
        ACCOUNT: ("Мой аккаунт", "Аккаунты локального веб-сервиса хранятся в его папке данных. "
                                 "Демо-аккаунт создаётся при первом запуске сервиса."),
        FORGOT_PASSWORD: ("Забыли пароль?", "Локальный веб-сервис не отправляет писем. Пароль "
                                            "демо-аккаунта — demo."),
        DELETE: ("Удалить мой аккаунт", "Аккаунт локального веб-сервиса удаляется вместе с его "
                                        "папкой данных."),
    },
}

# /help/, /help/<language>/; /accounts/, /accounts/<language>/, each with a page's file name.
HELP_PATH = re.compile(r"/help/(?:([a-z]{2})/)?")
ACCOUNT_PATH = re.compile(r"/accounts/(?:([a-z]{2})/)?(forgotpassword\.html|delete\.html)?")
ACCOUNT_PAGES = {None: ACCOUNT, "forgotpassword.html": FORGOT_PASSWORD, "delete.html": DELETE}


def urls(base_url, language):
    """The addresses an account names for its help and account pages, in the language given."""
    language = language if language in TEXTS else DEFAULT_LANGUAGE
    return {"help": "%s/help/%s/" % (base_url, language),
            "account": "%s/accounts/%s/" % (base_url, language)}


def page(path):
    """The HTML of the page at the path, or None when it names no page."""
    match = HELP_PATH.fullmatch(path)
    if match:
        return render(match.group(1), HELP)
    match = ACCOUNT_PATH.fullmatch(path)
    if match:
        return render(match.group(1), ACCOUNT_PAGES[match.group(2)])
    return None


def render(language, name):
    language = language if language in TEXTS else DEFAULT_LANGUAGE
    title, text = TEXTS[language][name]
    document = ("<!DOCTYPE html><html lang=\"%s\"><head><meta charset=\"utf-8\"><title>%s</title>"
                "</head><body><h1>%s</h1><p>%s</p></body></html>\n"
                % (language, html.escape(title), html.escape(title), html.escape(text)))
    return document.encode("utf-8")
