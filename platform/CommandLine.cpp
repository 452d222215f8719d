#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace torivane::platform {

StartRequest parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds a custom battle for the game. Run it from the game's data "
                       "folder, or name that folder with --data-folder."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataFolder(
        QStringLiteral("data-folder"),
        QStringLiteral("Use DIR as the game's data folder instead of the folder that holds "
                       "the tool."),
        QStringLiteral("DIR"));
    parser.addOption(dataFolder);

    if (!parser.parse(arguments))
        return {StartRequest::Action::Refuse, {}, parser.errorText()};
    if (parser.isSet(help)) {
        // Without an application object the parser cannot name the program itself.
        QString text = parser.helpText();
        if (!arguments.isEmpty())
            text.replace(QStringLiteral("<executable_name>"), arguments.constFirst());
        return {StartRequest::Action::ShowHelp, {}, text};
    }
    if (parser.isSet(version)) {
        return {StartRequest::Action::ShowVersion,
                {},
                QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion()};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {StartRequest::Action::Refuse,
                {},
                QStringLiteral("Unexpected argument \"%1\".")
                    .arg(parser.positionalArguments().constFirst())};
    }
    if (!parser.isSet(dataFolder))
        return {StartRequest::Action::Run, {}, {}};

    const QString folder = parser.value(dataFolder);
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir()) {
        return {StartRequest::Action::Refuse,
                {},
                QStringLiteral("The data folder \"%1\" does not exist.")
                    .arg(QDir::toNativeSeparators(folder.isEmpty() ? folder
                                                                   : info.absoluteFilePath()))};
    }
    return {StartRequest::Action::Run, QDir::cleanPath(info.absoluteFilePath()), {}};
}

} // namespace torivane::platform
