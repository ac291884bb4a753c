// The state of the row of other games: a heading and its explanation over a row of game tiles,
// one per identifier the host lists, on a background the host may choose.
#ifndef SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H
#define SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H

#include <QString>
#include <QStringList>

#include "bridge/host.h"

namespace sdkui {

class OtherGamesScreenState : public HostState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString background READ background NOTIFY stateChanged FINAL)
  Q_PROPERTY(bool dismissable READ dismissable NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString heading READ heading NOTIFY stateChanged FINAL)
  Q_PROPERTY(QStringList games READ games NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString subheading READ subheading NOTIFY stateChanged FINAL)

 public:
  explicit OtherGamesScreenState(QObject* parent = nullptr);

  QString background() const { return background_; }
  bool dismissable() const { return dismissable_; }
  QString heading() const { return heading_; }
  QStringList games() const { return games_; }
  QString subheading() const { return subheading_; }

  // A tap on the tile of `identifier`: "gametapped" with a list of that one identifier.
  Q_INVOKABLE void tapGame(const QString& identifier);

 protected:
  void hostStateChange(const StateMap& map) override;

 private:
  QString background_ = QStringLiteral("assets/images/talvekbg.png");
  bool dismissable_ = false;
  QString heading_;
  QStringList games_;
  QString subheading_;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_OTHER_GAMES_OTHER_GAMES_SCREEN_STATE_H
