// Opening a full scan with its pictures: DataFile::load against its floor, reading the same file
// and decoding the same 16 PNG pictures with QImage (ten fingers, and the colour and
// black-and-white picture of each of the three energy-field views). Both sides are checked to
// give the same pictures before anything is timed. CPU time of the whole process, so that the
// thread pool's work counts; run it on one core (taskset -c 0) to compare like with like.

#include "analysis/ellipse.h"
#include "data/auraparam.h"
#include "data/auraparams.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/lvddocument.h"
#include "data/lvdnode.h"

#include "syntheticframes.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Camera pictures of the largest camera the device layer knows, and energy-field views of the
// size the service draws them.
constexpr int fingerWidth = 512;
constexpr int fingerHeight = 384;
constexpr int viewWidth = 600;
constexpr int viewHeight = 950;

const char *const fingerKeys[10] = { "L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5" };
const char *const viewKeys[3] = { "efieldl", "efieldf", "efieldr" };

QImage greyPicture(int width, int height, unsigned seed)
{
    const std::vector<std::uint8_t> frame = SyntheticFrames::glowFrame(width, height, seed);
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), frame.data() + std::size_t(y) * std::size_t(width),
                    std::size_t(width));
    return picture;
}

// An energy-field view as the service draws it: the glow field around the body as a smooth
// picture, rings of colour fading outwards with a ragged edge, on black; and its grey twin.
QImage viewPicture(unsigned seed, bool colour)
{
    QImage picture(viewWidth, viewHeight, colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(viewWidth / 2.0, viewHeight / 2.0);
    QPainterPath field;
    for (int degree = 0; degree <= 360; degree += 5) {
        const double angle = degree * 3.14159265358979 / 180.0;
        const double reach = 1.0 + 0.08 * std::sin(degree * 0.31 + seed) + 0.05 * std::cos(degree * 0.17);
        const QPointF point(centre.x() + 260 * reach * std::cos(angle),
                            centre.y() + 420 * reach * std::sin(angle));
        if (degree == 0)
            field.moveTo(point);
        else
            field.lineTo(point);
    }
    QRadialGradient glow(centre, 420);
    glow.setColorAt(0.0, colour ? QColor(255, 240, 120) : QColor(240, 240, 240));
    glow.setColorAt(0.5, colour ? QColor(230, 90, 40) : QColor(150, 150, 150));
    glow.setColorAt(1.0, colour ? QColor(60, 20, 120) : QColor(40, 40, 40));
    painter.fillPath(field, glow);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 120, 300);
    return picture;
}

QByteArray png(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QString joined(const QVector<int> &values)
{
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char('|'));
}

// A full scan as the service sends it: every finger with its measures, ellipse, spectrum,
// contour, sectors, statistics and picture, and the three energy-field views.
struct Fixture
{
    Fixture()
    {
        LVDDocument document;
        LVDNode *root = document.node(QStringLiteral("lumivex"));
        LVDNode *info = root->addChild(QStringLiteral("expinfo"));
        info->setString(QStringLiteral("created"), QStringLiteral("2024-05-06T07:08:09Z"));
        LVDNode *user = root->addChild(QStringLiteral("userinfo"));
        user->setString(QStringLiteral("name"), QStringLiteral("Ann"));
        LVDNode *energy = root->addChild(QStringLiteral("energy"));
        LVDNode *params = energy->addChild(QStringLiteral("params"));
        params->setDouble(QStringLiteral("Stress"), 3.5);
        params->setDouble(QStringLiteral("Energy"), 41.25);
        LVDNode *fingers = energy->addChild(QStringLiteral("fingers"));
        for (int f = 0; f < 10; ++f) {
            LVDNode *finger = fingers->addChild(QLatin1String(fingerKeys[f]));
            LVDNode *common = finger->addChild(QStringLiteral("common"));
            common->setInt(QStringLiteral("Finger"), f);
            common->setInt(QStringLiteral("Intensity"), 250000 + f);
            common->setInt(QStringLiteral("Area"), 12000 + f);
            common->setDouble(QStringLiteral("MidIntensity"), 120.5);
            common->setDouble(QStringLiteral("CoeffEntropy"), 1.25);
            LVDNode *ellipse = finger->addChild(QStringLiteral("ellipse"));
            ellipse->setDouble(QStringLiteral("CX"), fingerWidth / 2.0);
            ellipse->setDouble(QStringLiteral("CY"), fingerHeight / 2.0);
            ellipse->setDouble(QStringLiteral("AxisA"), 110.0);
            ellipse->setDouble(QStringLiteral("AxisB"), 140.0);
            ellipse->setDouble(QStringLiteral("Theta"), Ellipse::upright);
            QVector<int> spectrum(256);
            for (int level = 0; level < 256; ++level)
                spectrum[level] = level < 30 ? 0 : (level * 37 + f) % 900;
            finger->addChild(QStringLiteral("spectrum"))
                ->setString(QStringLiteral("filtered"), joined(spectrum));
            LVDNode *contour = finger->addChild(QStringLiteral("contour"));
            QVector<int> inner;
            QVector<int> outer;
            QVector<int> distances;
            for (int ray = 0; ray < 360; ++ray) {
                const double angle = ray * 3.14159265358979 / 180.0;
                inner << int(256 + 100 * std::cos(angle)) << int(192 + 130 * std::sin(angle));
                outer << int(256 + 150 * std::cos(angle)) << int(192 + 180 * std::sin(angle));
                distances << 100 + ray % 7 << 150 + ray % 11;
            }
            contour->setString(QStringLiteral("inner"), joined(inner));
            contour->setString(QStringLiteral("outer"), joined(outer));
            contour->setString(QStringLiteral("dist"), joined(distances));
            contour->setDouble(QStringLiteral("OuterFormCoeff"), 1.1);
            LVDNode *sectors = finger->addChild(QStringLiteral("sectors"));
            for (int s = 0; s < 6; ++s) {
                const QString n = QString::number(s);
                sectors->setDouble(QStringLiteral("StartAngle") + n, s * 60.0);
                sectors->setDouble(QStringLiteral("EndAngle") + n, s * 60.0 + 60.0);
                sectors->setInt(QStringLiteral("Area") + n, 2000 + s);
                sectors->setInt(QStringLiteral("Intencity") + n, 40000 + s);
                sectors->setDouble(QStringLiteral("Energy") + n, 0.5 + s);
                sectors->setString(QStringLiteral("Name") + n, QStringLiteral("Sector %1").arg(s));
            }
            LVDNode *stat = finger->addChild(QStringLiteral("stat"));
            stat->setDouble(QStringLiteral("VarS"), 0.25);
            stat->setDouble(QStringLiteral("Stress"), 2.0);
            const QByteArray bytes = png(greyPicture(fingerWidth, fingerHeight, 101 + unsigned(f)));
            pictures.push_back(bytes);
            finger->setString(QStringLiteral("picture"), QString::fromLatin1(bytes.toBase64()));
        }
        LVDNode *field = energy->addChild(QStringLiteral("efield"));
        for (int v = 0; v < 3; ++v) {
            LVDNode *view = field->addChild(QLatin1String(viewKeys[v]));
            LVDNode *common = view->addChild(QStringLiteral("common"));
            common->setInt(QStringLiteral("area"), 90000 + v);
            common->setInt(QStringLiteral("intencity"), 9000000 + v);
            LVDNode *crop = view->addChild(QStringLiteral("croprect"));
            crop->setInt(QStringLiteral("left"), 0);
            crop->setInt(QStringLiteral("top"), 0);
            crop->setInt(QStringLiteral("right"), viewWidth - 1);
            crop->setInt(QStringLiteral("bottom"), viewHeight - 1);
            LVDNode *contour = view->addChild(QStringLiteral("contour"));
            QVector<int> points;
            for (int ray = 0; ray < 360; ++ray) {
                const double angle = ray * 3.14159265358979 / 180.0;
                points << int(300 + 250 * std::cos(angle)) << int(475 + 400 * std::sin(angle));
            }
            contour->setString(QStringLiteral("contour"), joined(points));
            contour->setInt(QStringLiteral("acenterx"), 300);
            contour->setInt(QStringLiteral("acentery"), 475);
            contour->setInt(QStringLiteral("axisa"), 200);
            contour->setInt(QStringLiteral("axisb"), 350);
            view->addChild(QStringLiteral("sectors"))->setInt(QStringLiteral("count"), 0);
            const QByteArray colour = png(viewPicture(unsigned(v), true));
            const QByteArray blackAndWhite = png(viewPicture(unsigned(v), false));
            pictures.push_back(colour);
            pictures.push_back(blackAndWhite);
            view->setString(QStringLiteral("picture"), QString::fromLatin1(colour.toBase64()));
            view->setString(QStringLiteral("picturebw"),
                            QString::fromLatin1(blackAndWhite.toBase64()));
        }
        path = folder.filePath(QStringLiteral("fullscan.lvd"));
        if (!document.save(path))
            path.clear();
    }

    QTemporaryDir folder;
    QString path;
    // The PNG files inside the data file, in the order fingers, then each view's colour and
    // black-and-white picture.
    std::vector<QByteArray> pictures;
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// The floor: the file read whole, and the 16 pictures decoded.
std::vector<QImage> floorLoad(const Fixture &f)
{
    QFile file(f.path);
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    benchmark::DoNotOptimize(text.constData());
    std::vector<QImage> decoded;
    decoded.reserve(f.pictures.size());
    for (const QByteArray &bytes : f.pictures)
        decoded.push_back(QImage::fromData(bytes, "PNG"));
    return decoded;
}

bool samePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    return left == right;
}

// Both sides give the same 16 pictures: each finger's picture, each view's colour picture and
// its black-and-white one.
bool sameResults()
{
    const Fixture &f = fixture();
    if (f.path.isEmpty())
        return false;
    const std::vector<QImage> floor = floorLoad(f);
    DataFile data;
    if (!data.load(f.path) || !data.fingerParams()->loaded() || !data.auraParams()->loaded())
        return false;
    const QVector<FingerParam *> &fingers = data.fingerParams()->fingers();
    if (fingers.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i) {
        if (!samePixels(fingers.at(i)->picture(), floor[std::size_t(i)]))
            return false;
    }
    const AuraParam *views[3] = { data.auraParams()->left(), data.auraParams()->front(),
                                  data.auraParams()->right() };
    for (int v = 0; v < 3; ++v) {
        if (!samePixels(views[v]->image(), floor[std::size_t(10 + 2 * v)])
            || !samePixels(views[v]->imageOriginal(), floor[std::size_t(11 + 2 * v)]))
            return false;
    }
    return true;
}

void BM_DataFileLoad(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        DataFile data;
        benchmark::DoNotOptimize(data.load(f.path));
    }
    state.SetLabel("ours");
}

void BM_ReadAndDecodeFloor(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(floorLoad(f));
    state.SetLabel("floor: read the file, decode its 16 PNG pictures");
}

BENCHMARK(BM_DataFileLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ReadAndDecodeFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!sameResults()) {
        std::fprintf(stderr, "The data file and the floor do not give the same pictures.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
