#include "Pictures.h"

#include <QHash>
#include <QImage>

#include "render/Pictures.h"

namespace pel::desktop {

namespace {

QImage ToImage(const RgbaPicture& picture) {
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  // Straight alpha, rows top-down: exactly the layout of RGBA8888.
  const QImage image(picture.Rgba.data(), picture.Width, picture.Height, picture.Width * 4,
                     QImage::Format_RGBA8888);
  return image.copy();
}

}  // namespace

// Images, not pixmaps, are kept: they may outlive the application object.
QPixmap PicturePixmap(TPictureId id) {
  static QHash<int, QImage> cache;
  const int key = static_cast<int>(id);
  auto it = cache.constFind(key);
  if (it == cache.constEnd()) {
    const QImage image = ToImage(PictureRgba(id));
    it = cache.insert(key, image);
  }
  return it->isNull() ? QPixmap() : QPixmap::fromImage(*it);
}

QPixmap ToolImagePixmap(int index) {
  static QHash<int, QImage> cache;
  auto it = cache.constFind(index);
  if (it == cache.constEnd()) {
    const QImage image = ToImage(ToolImageRgba(index));
    it = cache.insert(index, image);
  }
  return it->isNull() ? QPixmap() : QPixmap::fromImage(*it);
}

}  // namespace pel::desktop
