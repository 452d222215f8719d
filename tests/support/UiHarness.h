#pragma once

#include "FakeRandom.h"
#include "Recorders.h"

#include "BattleSetup.h"
#include "FormMain.h"
#include "Services.h"
#include "Tables.h"
#include "WindowHost.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace torivane::tests {

class RecordingFileManager final : public platform::FileManager {
public:
    void openFolder(const QString& folder) override { opened.append(folder); }
    QStringList opened;
};

class FixedLogin final : public platform::LoginNameSource {
public:
    std::optional<QString> loginName() override { return name; }
    std::optional<QString> name = QStringLiteral("tester");
};

// The tool in a temporary data folder, with every outside service replaced by a recorder.
class UiHarness {
public:
    UiHarness() { QDir(dataFolder()).mkpath(QStringLiteral("Torivane/BattleXMLs")); }

    // Creates and shows the window, as the tool does at start.
    void start() {
        host = std::make_unique<ui::WindowHost>(
            battle, ui::WindowServices{messages, fileManager, login, random, dataFolder()});
        host->start();
        QVERIFY(QTest::qWaitForWindowExposed(form()));
    }

    QString dataFolder() const { return data.path(); }
    QString dataFile(const QString& relative) const { return data.filePath(relative); }
    ui::FormMain* form() const { return host->window(); }

    template <typename T = QWidget>
    T* widget(const char* name) const {
        return form()->findChild<T*>(QLatin1String(name));
    }

    // Clicks a control as the player does; a hidden control cannot be clicked.
    void click(const char* name) {
        QWidget* target = widget(name);
        QVERIFY2(target, name);
        QVERIFY2(target->isVisible(), name);
        QTest::mouseClick(target, Qt::LeftButton);
    }

    QString caption(const char* name) const { return widget<QLabel>(name)->text(); }
    bool visible(const char* name) const { return widget(name)->isVisible(); }

    QStringList entries(const char* list) const {
        QStringList keys;
        auto* box = widget<QListWidget>(list);
        for (int i = 0; i < box->count(); ++i)
            keys << box->item(i)->text();
        return keys;
    }

    void choose(const char* comboName, const QString& entry) {
        auto* combo = widget<QComboBox>(comboName);
        const int index = combo->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        combo->setCurrentIndex(index);
    }

    void enterArmyScreen(const QString& map = QStringLiteral("Sekigahara")) {
        choose("ComboList", map);
        click("LabelContinue");
    }

    void clickTimes(const char* name, int times) {
        for (int i = 0; i < times; ++i)
            click(name);
    }

    QTemporaryDir data;
    setup::BattleSetup battle;
    RecordingMessages messages;
    RecordingFileManager fileManager;
    FixedLogin login;
    PortraitSequence random{{42, 7}};
    std::unique_ptr<ui::WindowHost> host;
};

// What a generation that wrote the battle file says.
inline const platform::Message Done{QStringLiteral("XML FILE CREATED!"), QStringLiteral("Done"),
                                    platform::MessageIcon::None};

// The names of the 30 unit pictures, in the unit table's order.
inline QStringList unitPictureNames() {
    QStringList names;
    for (const setup::UnitType& unit : setup::UnitCatalogue)
        names << setup::toQString(unit.Picture);
    return names;
}

} // namespace torivane::tests
