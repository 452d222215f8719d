// The artwork as the build draws it and as the window shows it. CTest runs this suite at
// 100 % and at 200 % screen scale.
#include "ArtCatalogue.h"
#include "Artwork.h"
#include "Tables.h"
#include "Widgets.h"

#include "support/UiHarness.h"

#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace torivane;
using namespace torivane::tests;

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int opaquePixels(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    return opaque;
}

QByteArray digest(const QImage& image) {
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void imagesHaveTheirSizes_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QSize>("size");
        for (const assets::Picture& picture : assets::allPictures())
            QTest::newRow(picture.Art.data())
                << text(picture.Art) << QSize(picture.Width, picture.Height);
    }

    void imagesHaveTheirSizes() {
        QFETCH(QString, art);
        QFETCH(QSize, size);
        for (const int scale : {1, 2}) {
            const QString path = ui::Artwork::resourcePath(art.toStdString(), scale);
            const QImage image = ui::Artwork::load(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            QCOMPARE(image.size(), size * scale);
            // Something is drawn.
            QVERIFY2(opaquePixels(image) > image.width() * image.height() / 4, qPrintable(path));
        }
    }

    void iconHasEverySize() {
        for (const int side : assets::WindowIconSizes) {
            const QImage image =
                ui::Artwork::load(QStringLiteral(":/art/icons/icon-%1.pixels").arg(side));
            QCOMPARE(image.size(), QSize(side, side));
            QVERIFY(opaquePixels(image) > 0);
        }
        UiHarness tool;
        tool.start();
        const QIcon icon = tool.form()->windowIcon();
        for (const int side : {16, 32, 48, 64})
            QCOMPARE(icon.pixmap(QSize(side, side), 1.0).size(), QSize(side, side));
    }

    void takenOnceAndKept() {
        ui::Artwork artwork;
        const QImage first = artwork.image(assets::Background.Art, 1.0);
        QCOMPARE(first.size(), QSize(960, 600));
        QCOMPARE(artwork.image(assets::Background.Art, 1.0).cacheKey(), first.cacheKey());
        // Above 100 % the 200 % image is used, and it draws at the picture's own size.
        for (const qreal ratio : {1.25, 1.5, 2.0}) {
            const QImage sharp = artwork.image(assets::Background.Art, ratio);
            QCOMPARE(sharp.size(), QSize(1920, 1200));
            QCOMPARE(sharp.deviceIndependentSize(), QSizeF(960, 600));
        }
        QVERIFY(artwork.image("no such picture", 1.0).isNull());
    }

    // Anything but a whole picture of raw pixels is refused, not drawn from.
    void damagedPixelsAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray header("TVPX\x02\0\0\0\x01\0\0\0\0\0\0\0", 16);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << header;
        QTest::newRow("one pixel short") << header + QByteArray(4, '\xff');
        QTest::newRow("one byte over") << header + QByteArray(9, '\xff');
        QTest::newRow("wrong magic") << QByteArray("XXXX") + header.mid(4) + QByteArray(8, '\xff');
        QTest::newRow("whole") << header + QByteArray(8, '\xff');
    }

    void damagedPixelsAreRefused() {
        QFETCH(QByteArray, bytes);
        const QImage image = ui::Artwork::fromPixels(
            reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("whole")) {
            QCOMPARE(image.size(), QSize(2, 1));
            QCOMPARE(image.pixel(1, 0), 0xffffffffu);
        } else {
            QVERIFY(image.isNull());
        }
    }

    // Every picture control shows its own image, pixel for pixel at the screen's scale.
    void everyPictureShowsItsOwnImage() {
        UiHarness tool;
        tool.start();
        const qreal ratio = tool.form()->devicePixelRatioF();
        const int scale = ratio > 1.0 ? 2 : 1;
        std::set<QByteArray> seen;
        const auto check = [&](const char* name, std::string_view art, bool unscaled) {
            auto* picture = tool.form()->findChild<ui::PictureButton*>(QLatin1String(name));
            QVERIFY2(picture, name);
            QCOMPARE(picture->art(), art);
            const QImage shown = picture->grab().toImage();
            QCOMPARE(shown.size(), (QSizeF(picture->size()) * ratio).toSize());
            const QRect inside(QPoint(1, 1) * ratio,
                               QSizeF(picture->contentsRect().size() * ratio).toSize());
            const QImage content = shown.copy(inside);
            QVERIFY2(seen.insert(digest(content)).second, name);
            QVERIFY2(opaquePixels(content) > content.width() * content.height() / 4, name);
            if (!unscaled || ratio != scale)
                return;
            const QImage own = ui::Artwork::load(ui::Artwork::resourcePath(art, scale))
                                   .convertToFormat(QImage::Format_ARGB32);
            const QImage drawn = content.convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(drawn.size(), own.size());
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    if (qAlpha(own.pixel(x, y)) == 255 && drawn.pixel(x, y) != own.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3")
                                             .arg(QLatin1String(name))
                                             .arg(x)
                                             .arg(y)));
        };
        for (const setup::UnitType& unit : setup::UnitCatalogue)
            check(unit.Picture.data(), unit.Art, unit.Picture != "ImgYariRonin");
        tool.enterArmyScreen();
        check("ImageYou", assets::CrestYou.Art, false);
        check("ImageEnemy", assets::CrestEnemy.Art, false);
        QCOMPARE(seen.size(), 32u);

        // The background at the top left, the paper colour beside it.
        const QImage window = tool.form()->grab().toImage();
        QCOMPARE(window.size(), (QSizeF(1098, 597) * ratio).toSize());
        QCOMPARE(window.pixelColor((QPointF(1094, 560) * ratio).toPoint()), QColor(225, 191, 145));
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
