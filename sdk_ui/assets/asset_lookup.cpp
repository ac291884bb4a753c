#include "assets/asset_lookup.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "assets/decode_size.h"
#include "bridge/module_singleton.h"

namespace sdkui {

namespace {

// The prefix of the module's asset paths; the host's folder takes its place.
constexpr QStringView kAssetPrefix = u"assets/";

// The highest ratio of a picture variant that is looked for, as Qt does.
constexpr int kSharpestVariant = 9;

bool climbsOut(const QString& path) {
  return path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The URL of a file among the module's resources (":/SdkUi/..."). The path is taken as it is:
// "%2e%2e" in it stays those six characters, and "?" or "#" stay part of the name, so that a name
// can neither climb out of its folder in disguise nor name another picture.
QUrl resourceUrl(const QString& resource) {
  QUrl url;
  url.setScheme(QStringLiteral("qrc"));
  url.setPath(resource.mid(1), QUrl::DecodedMode);
  return url;
}

}  // namespace

// The sharpest variant of `file` for `pixelRatio` ("close@3x.png", then "close@2x.png" at a ratio
// of 2.5), as Qt picks one beside a picture, or `file` itself. A file named with its own ratio is
// kept as it is; Qt then reads its ratio from the name.
QString sharpestVariant(const QString& file, double pixelRatio,
                        const std::function<bool(const QString& file)>& exists) {
  if (!(pixelRatio > 1)) return file;
  const QString name = QFileInfo(file).fileName();
  static const QRegularExpression kRatioSuffix(QStringLiteral("@[0-9]x\\.[^.]*$"));
  if (name.contains(kRatioSuffix)) return file;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const qsizetype at = dot < 0 ? file.size() : file.size() - name.size() + dot;
  const int sharpest = static_cast<int>(std::min(std::ceil(pixelRatio), double{kSharpestVariant}));
  for (int ratio = sharpest; ratio >= 2; --ratio) {
    QString variant = file;
    variant.insert(at, QStringLiteral("@%1x").arg(ratio));
    if (exists(variant)) return variant;
  }
  return file;
}

QUrl resolveAsset(const QString& hostFolder, const QString& assetPath, double pixelRatio,
                  const std::function<bool(const QString& file)>& exists) {
  if (assetPath.isEmpty()) return {};
  // A device file only when it is a regular one: opening a named pipe would hold the toolkit's
  // one picture reader, every later picture and the module's stop until someone wrote to it.
  if (QDir::isAbsolutePath(assetPath)) {
    return exists(assetPath) ? QUrl::fromLocalFile(assetPath) : QUrl();
  }
  if (climbsOut(assetPath)) return {};
  const QString clean = QDir::cleanPath(assetPath);
  if (!hostFolder.isEmpty()) {
    const QString inFolder =
        clean.startsWith(kAssetPrefix) ? clean.mid(kAssetPrefix.size()) : clean;
    const QString file = QDir(hostFolder).filePath(inFolder);
    if (exists(file)) {
      return QUrl::fromLocalFile(
          QFileInfo(sharpestVariant(file, pixelRatio, exists)).absoluteFilePath());
    }
  }
  return resourceUrl(sharpestVariant(QString(kModuleAssetRoot) + clean, pixelRatio, exists));
}

Assets* Assets::of(QQmlEngine& engine) { return moduleSingleton<Assets>(engine, "Assets"); }

Assets* Assets::create(QQmlEngine*, QJSEngine*) { return new Assets; }

void Assets::setHostFolder(const QString& folder) {
  if (folder == hostFolder_) return;
  hostFolder_ = folder;
  emit hostFolderChanged();
}

QSize Assets::decodeSize(const QUrl& url, double width, double height, double pixelRatio) const {
  QString file;
  if (url.scheme() == QLatin1String("qrc")) {
    file = QLatin1Char(':') + url.path();
  } else if (url.isLocalFile()) {
    file = url.toLocalFile();
  } else {
    return {};
  }
  return fittedDecodeSize(QImageReader(file).size(), QSizeF(width, height), pixelRatio);
}

QUrl Assets::url(const QString& assetPath, const QString& hostFolder, double pixelRatio) const {
  return resolveAsset(hostFolder, assetPath, pixelRatio,
                      [](const QString& file) { return QFileInfo(file).isFile(); });
}

}  // namespace sdkui
