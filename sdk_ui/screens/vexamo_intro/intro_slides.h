// The shown slides as a list model that the pages and the fading texts repeat over: one row per
// shown slide, in slide order, with the slide as its one role. A state map that keeps the number
// of slides changes the rows in place (the pages and the text columns stay, with the page shown);
// one that changes it makes the rows anew.
#ifndef SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_SLIDES_H
#define SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_SLIDES_H

#include <QtQml/qqmlregistration.h>

#include "screens/vexamo_intro/slide_collection.h"
#include "widgets/row_list_model.h"

namespace sdkui {

class IntroSlides : public RowListModel<SlideTexts> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the intro's state makes its slides")

 public:
  enum Role { kSlide = Qt::UserRole + 1 };

  using RowListModel::RowListModel;

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

}  // namespace sdkui

#endif  // SDK_UI_SCREENS_VEXAMO_INTRO_INTRO_SLIDES_H
