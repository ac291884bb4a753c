// An item that reads its picture away from the UI thread, as Qt's asynchronous pictures are read,
// and says while a read is under way, so that a picture of the frame waits for it as it waits for
// Qt's own.
#ifndef SDK_UI_WIDGETS_OFF_THREAD_PICTURE_H
#define SDK_UI_WIDGETS_OFF_THREAD_PICTURE_H

namespace sdkui {

class OffThreadPicture {
 public:
  virtual ~OffThreadPicture() = default;
  virtual bool readingPicture() const = 0;
};

}  // namespace sdkui

#endif  // SDK_UI_WIDGETS_OFF_THREAD_PICTURE_H
