#include "KOR2DImagePixelRep.h"

#include "KORPixelImage.h"

KOR2DImagePixelRep::KOR2DImagePixelRep(const float iPosition[2], const KORPixelImage* iImage, int iPlacement, int,
                                       int, int)
  : _x(iPosition[0]), _y(iPosition[1]), _image(iImage ? std::make_unique<KORPixelImage>(*iImage) : nullptr),
    _placement(iPlacement)
{
}

KOR2DImagePixelRep::~KOR2DImagePixelRep() = default;

double KOR2DImagePixelRep::GetWidth() const
{
  return _image ? _image->GetWidth() * static_cast<double>(_image->GetHorizontalPixelRatio()) : 0.;
}

double KOR2DImagePixelRep::GetHeight() const
{
  return _image ? _image->GetHeight() * static_cast<double>(_image->GetVerticalPixelRatio()) : 0.;
}
