#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace torivane::platform {

namespace {

StartRequest refusal(const QString& text) {
    return {StartRequest::Action::Refuse, {}, text, {}, {}};
}

// A battle code ("TRV1-…") or a link to one ("torivane:…"), by its beginning.
bool looksLikeBattleCode(const QString& argument) {
    static const QRegularExpression code(QStringLiteral("^(torivane:|TRV[0-9]+-)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return code.match(argument).hasMatch();
}

// The path as the player reads it: absolute, in the platform's own form, in quotes.
QString shown(const QString& path) {
    const QString absolute =
        path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QLatin1Char('"') + QDir::toNativeSeparators(absolute) + QLatin1Char('"');
}

} // namespace

StartRequest parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds a custom battle for the game. The game's data folder is the one given with "
        "--data-folder; otherwise the folder that holds the tool, when it has a \"Torivane\" "
        "folder; otherwise the folder chosen last time; otherwise the tool asks for it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataFolder(QStringLiteral("data-folder"),
                                        QStringLiteral("Use DIR as the game's data folder."),
                                        QStringLiteral("DIR"));
    parser.addOption(dataFolder);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A battle file to open at start, or a battle code (TRV1-...) or link "
                       "(torivane:TRV1-...)."),
        QStringLiteral("[FILE|CODE]"));

    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    if (parser.isSet(help)) {
        // Without an application object the parser cannot name the program itself.
        QString text = parser.helpText();
        if (!arguments.isEmpty())
            text.replace(QStringLiteral("<executable_name>"), arguments.constFirst());
        return {StartRequest::Action::ShowHelp, {}, text, {}, {}};
    }
    if (parser.isSet(version)) {
        return {StartRequest::Action::ShowVersion,
                {},
                QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion(),
                {},
                {}};
    }

    StartRequest request;
    if (parser.isSet(dataFolder)) {
        const QString folder = parser.value(dataFolder);
        const QFileInfo info(folder);
        if (folder.isEmpty() || !info.exists())
            return refusal(QStringLiteral("The data folder %1 does not exist.").arg(shown(folder)));
        if (!info.isDir())
            return refusal(
                QStringLiteral("The data folder %1 is not a folder.").arg(shown(folder)));
        request.dataFolder = QDir::cleanPath(info.absoluteFilePath());
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        return refusal(QStringLiteral("Unexpected argument \"%1\": only one battle file can be "
                                      "opened at a time.")
                           .arg(positional.at(1)));
    }
    if (!positional.isEmpty() && looksLikeBattleCode(positional.constFirst())) {
        request.battleCode = positional.constFirst();
    } else if (!positional.isEmpty()) {
        QString file = positional.constFirst();
        // A desktop may hand a file over as a link.
        if (file.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
            file = QUrl(file).toLocalFile();
        const QFileInfo info(file);
        if (file.isEmpty() || !info.exists())
            return refusal(QStringLiteral("The battle file %1 does not exist.").arg(shown(file)));
        if (!info.isFile())
            return refusal(QStringLiteral("The battle file %1 is not a file.").arg(shown(file)));
        request.battleFile = QDir::cleanPath(info.absoluteFilePath());
    }

    return request;
}

} // namespace torivane::platform
