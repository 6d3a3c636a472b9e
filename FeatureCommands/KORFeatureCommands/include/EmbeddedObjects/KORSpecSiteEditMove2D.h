#ifndef KORSpecSiteEditMove2D_h
#define KORSpecSiteEditMove2D_h

#include "KORExtensionAdapter.h"
#include "KORMathPoint2D.h"

class KORMathTransformation2D;

// Moving and resizing an embedded-object site: a move captures the site's rectangle ("XPos", "YPos",
// "Width", "Height") and each transformation of it is written back to the four attributes and to the
// OLE object's extent, then the views are told.
class KORSpecSiteEditMove2D : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSpecSiteEditMove2D(KORBaseUnknown* iSite) : KORExtensionAdapter(iSite) {}

  // The site's 2D manipulator: translation by its image, scaling by four handles (the caller owns it).
  KORBaseUnknown* CreateManipulator();
  int GetMoveState() { return 0; }
  // Captures the rectangle, then moves it.
  void BeginMove(const KORMathTransformation2D& iTransformation);
  // The captured rectangle transformed; nothing before a capture, nor for a transformation that gives
  // a corner that is not a finite number or a size beyond the extent's range.
  void Move(const KORMathTransformation2D& iTransformation);
  void EndMove(int) {}

private:
  bool _captured = false;
  KORMathPoint2D _lowerLeft;
  KORMathPoint2D _upperRight;
};

#endif
