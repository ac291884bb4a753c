// Where the pictures named by asset paths ("assets/images/logo.png") come from: the host's asset
// folder first, then the module's own pictures.
#ifndef SDKUI_ASSETS_H
#define SDKUI_ASSETS_H

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QQmlEngine;
class QJSEngine;

namespace sdkui {

// The module's own copy of an asset path, in its resources.
inline constexpr const char* kModuleAssetRoot = ":/SdkUi/";

// The URL of the picture for `assetPath`: the file under `hostFolder` when `exists` says it is
// there, otherwise the module's own. An absolute path names a file on the device as it is. Paths
// that climb out of their folder ("..") are refused with an empty URL.
QUrl resolveAsset(const QString& hostFolder, const QString& assetPath,
                  const std::function<bool(const QString& file)>& exists);

class Assets : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString hostFolder READ hostFolder NOTIFY hostFolderChanged)

 public:
  static Assets* of(QQmlEngine& engine);
  static Assets* create(QQmlEngine* qml, QJSEngine* js);

  QString hostFolder() const { return hostFolder_; }
  void setHostFolder(const QString& folder);

  // For an Image's source: the URL of the picture at `assetPath`.
  Q_INVOKABLE QUrl url(const QString& assetPath) const;

 signals:
  void hostFolderChanged();

 private:
  using QObject::QObject;
  QString hostFolder_;
};

}  // namespace sdkui

#endif  // SDKUI_ASSETS_H
