/*
 * Turns an asset path into a URL, trying the host's folder before the module's resources. Assets
 * supplies the folder and a test for regular files; resolveAsset holds the rules.
 */
#include "assets.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

namespace sdkui {

QUrl resolveAsset(const QString& hostFolder, const QString& assetPath,
                  const std::function<bool(const QString& file)>& exists) {
  if (assetPath.isEmpty()) return {};
  if (QDir::isAbsolutePath(assetPath)) return QUrl::fromLocalFile(assetPath);
  // Cleaning first folds inner dots: "a/../b" becomes "b" and passes, while "a/../../b" becomes
  // "../b" and is refused.
  const QString clean = QDir::cleanPath(assetPath);
  if (clean == ".." || clean.startsWith("../")) return {};
  if (!hostFolder.isEmpty()) {
    const QString file = QDir(hostFolder).filePath(clean);
    if (exists(file)) return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
  }
  // Not tested with exists: "images/x.png" gives "qrc:/SdkUi/images/x.png" whether or not that
  // resource is there.
  return QUrl("qrc" + QString(kModuleAssetRoot) + clean);
}

Assets* Assets::of(QQmlEngine& engine) {
  return engine.singletonInstance<Assets*>(qmlTypeId("SdkUi", 1, 0, "Assets"));
}

Assets* Assets::create(QQmlEngine*, QJSEngine*) { return new Assets; }

void Assets::setHostFolder(const QString& folder) {
  // An unchanged folder emits nothing, so bindings are not evaluated again needlessly.
  if (folder == hostFolder_) return;
  hostFolder_ = folder;
  emit hostFolderChanged();
}

QUrl Assets::url(const QString& assetPath) const {
  return resolveAsset(hostFolder_, assetPath,
                      [](const QString& file) { return QFileInfo(file).isFile(); });
}

}  // namespace sdkui
