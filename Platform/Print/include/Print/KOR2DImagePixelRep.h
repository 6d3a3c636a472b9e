#ifndef KOR2DImagePixelRep_h
#define KOR2DImagePixelRep_h

#include "KORRep.h"

#include <memory>

class KORBaseUnknown;
class KORPixelImage;

// An image placed in a 2D view: its lower-left corner and a copy of the image, whose pixel ratios give
// the view units it covers. The placement and style values are kept as given. It names the object it
// shows (not referenced).
class KOR2DImagePixelRep : public KORRep
{
public:
  KOR2DImagePixelRep(const float iPosition[2], const KORPixelImage* iImage, int iPlacement, int iStyle1, int iStyle2,
                     int iStyle3);
  ~KOR2DImagePixelRep() override;

  float GetX() const { return _x; }
  float GetY() const { return _y; }
  // Null when made without an image.
  const KORPixelImage* GetImage() const { return _image.get(); }
  // The view units covered: the image's size in pixels times its pixel ratios (0 without an image).
  double GetWidth() const;
  double GetHeight() const;
  int GetPlacement() const { return _placement; }

  void SetNewId(KORBaseUnknown* iObject) { _object = iObject; }
  KORBaseUnknown* GetId() const { return _object; }

private:
  float _x;
  float _y;
  std::unique_ptr<KORPixelImage> _image;
  int _placement;
  KORBaseUnknown* _object = nullptr;
};

#endif
