#ifndef KORSpecSite2DVisu_h
#define KORSpecSite2DVisu_h

#include "KORExtIVisu.h"

// How an embedded-object site draws itself in a 2D view: the object's picture (or the fixed icon
// "OLEObject.bmp" found on "KORGraphicPath" when shown as an icon), resampled by "ZoomFactor", covering
// "Width" by "Height" view units from ("XPos", "YPos"). Its first drawing registers the site with the
// site controller until this extension ends.
class KORSpecSite2DVisu : public KORExtIVisu
{
  KORDeclareClass

public:
  explicit KORSpecSite2DVisu(KORBaseUnknown* iSite) : KORExtIVisu(iSite) {}
  ~KORSpecSite2DVisu() override;

  // A KOR2DImagePixelRep, or null without an inserted object or a picture.
  KORRep* BuildRep() override;

private:
  bool _registered = false;
};

#endif
