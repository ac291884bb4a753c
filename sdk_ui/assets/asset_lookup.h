// Where the pictures named by asset paths ("assets/images/logo.png") come from: the host's asset
// folder first, then the module's own pictures.
#ifndef SDK_UI_ASSETS_ASSET_LOOKUP_H
#define SDK_UI_ASSETS_ASSET_LOOKUP_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

class QQmlEngine;
class QJSEngine;

namespace sdkui {

// The module's own copy of an asset path, in its resources.
inline constexpr const char* kModuleAssetRoot = ":/SdkUi/";

// The URL of the picture for `assetPath`. The host's folder stands for the "assets/" prefix:
// "assets/images/x.png" is HOSTFOLDER/images/x.png when `exists` says it is there, otherwise the
// module's own picture of that path. Of the picture found, the sharpest variant for `pixelRatio`
// is taken ("x@2x.png" beside "x.png"). An absolute path names a file on the device as it is,
// when `exists` says it is there. A path with a ".." segment is refused with an empty URL, so no
// path reaches outside its folder. `exists` takes regular files alone (not pipes or devices).
QUrl resolveAsset(const QString& hostFolder, const QString& assetPath, double pixelRatio,
                  const std::function<bool(const QString& file)>& exists);

class Assets : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString hostFolder READ hostFolder NOTIFY hostFolderChanged FINAL)

 public:
  static Assets* of(QQmlEngine& engine);
  static Assets* create(QQmlEngine* qml, QJSEngine* js);

  QString hostFolder() const { return hostFolder_; }
  void setHostFolder(const QString& folder);

  // For an Image's source: the URL of the picture at `assetPath`. The folder and the ratio are
  // arguments, so that a binding that passes Assets.hostFolder and Display.pixelRatio follows them.
  // The window's own ratio stays 1 on platforms where the host draws for its display (offscreen),
  // so Qt alone would never pick the sharper variants.
  Q_INVOKABLE QUrl url(const QString& assetPath, const QString& hostFolder,
                       double pixelRatio) const;

  // For an Image's sourceSize: the size at which the picture at `url` fits a box of `width` x
  // `height` at `pixelRatio` (see fittedDecodeSize), from its file's header alone; an invalid
  // size, which decodes it whole, when it is no larger or cannot be read.
  Q_INVOKABLE QSize decodeSize(const QUrl& url, double width, double height,
                               double pixelRatio) const;

 signals:
  void hostFolderChanged();

 private:
  using QObject::QObject;
  QString hostFolder_;
};

}  // namespace sdkui

#endif  // SDK_UI_ASSETS_ASSET_LOOKUP_H
