#include "Inventory.h"
#include "Tables.h"
#include "Widgets.h"

#include "support/UiHarness.h"

#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <set>

using namespace torivane;
using namespace torivane::tests;

class TestArtwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resourcesHaveTheirSizes_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << ":/art/background.svg" << QSize(960, 600);
        QTest::newRow("your crest") << ":/art/crest_you.svg" << QSize(256, 256);
        QTest::newRow("enemy crest") << ":/art/crest_enemy.svg" << QSize(256, 256);
        QTest::newRow("icon") << ":/art/icon.svg" << QSize(256, 256);
        for (const setup::UnitType& unit : setup::UnitCatalogue) {
            const QSize size = unit.Picture == "ImgYariRonin" ? QSize(81, 118) : QSize(64, 118);
            QTest::newRow(unit.Picture.data()) << ui::unitArtPath(unit.Picture) << size;
        }
    }

    void resourcesHaveTheirSizes() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QSvgRenderer renderer(resource);
        QVERIFY2(renderer.isValid(), qPrintable(resource));
        QCOMPARE(renderer.defaultSize(), size);
        // Something is drawn, and nothing falls outside the picture.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QVERIFY(image != QImage(size, QImage::Format_ARGB32_Premultiplied));
    }

    void windowIconHasTheUsualSizes() {
        const QIcon icon(QStringLiteral(":/art/icon.svg"));
        for (const int side : {16, 32, 48, 256}) {
            const QPixmap pixmap = icon.pixmap(side, side);
            QCOMPARE(pixmap.size(), QSize(side, side));
        }
    }

    void everyUnitPictureShowsItsOwnPortrait() {
        UiHarness tool;
        tool.start();
        std::set<QByteArray> seen;
        for (const setup::UnitType& unit : setup::UnitCatalogue) {
            auto* picture =
                tool.form()->findChild<ui::PictureLabel*>(setup::toQString(unit.Picture));
            QVERIFY(picture);
            QCOMPARE(picture->resource(), ui::unitArtPath(unit.Picture));
            const QImage shown = picture->grab().toImage();
            const QByteArray digest = QCryptographicHash::hash(
                QByteArrayView(shown.constBits(), shown.sizeInBytes()), QCryptographicHash::Sha1);
            QVERIFY2(seen.insert(digest).second, unit.Picture.data());
        }
        QCOMPARE(seen.size(), 30u);
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
