#ifndef KORGSDSurProjections_h
#define KORGSDSurProjections_h

#include "KORSurParam.h"

class KORGeoFactory;
class KORMathDirection;
class KORMathPoint;
class KORMathVector;
class KORNurbsSurface;

// Repeated projection of points onto one NURBS surface, along a direction or along the normal. Each
// call takes the cheapest way: a closed formula on a flat rectangle, one Newton step while the caller
// says the point is very close to the previous one, a line/surface intersection along a direction,
// and a minimum-distance search warm-started from the previous foot for a normal projection.
// The point and derivatives at the result are kept and handed out without a new evaluation.
class KORGSDSurProjections
{
public:
  virtual ~KORGSDSurProjections() = default;

  // Replaces the surface (not owned); raises 0x20016 when its parameter range is below 1e-10.
  virtual void SetOtherSurface(const KORNurbsSurface* iSurface) = 0;
  // The next projection is a normal one.
  virtual void SetPoint(KORMathPoint* iPoint) = 0;
  // The next projection runs along iDirection (not owned); a null direction keeps the previous one.
  virtual void SetPointAndDirection(KORMathPoint* iPoint, KORMathDirection* iDirection) = 0;
  // 1: the next points are very close to the stored result and get one local step each; 0: leave.
  virtual void VeryCloseToPrevious(long iFlag) = 0;
  virtual void Run() = 0;
  // 1 when the last Run succeeded; a failed Run keeps the previous result data.
  virtual long ResultIsOK() = 0;
  virtual KORSurParam GetSurParam() = 0;
  // Second derivatives at the result.
  virtual void GetLocalSurData(KORMathVector* oSss, KORMathVector* oSst, KORMathVector* oStt) = 0;
  // First derivatives at the result.
  virtual void GetLocalSurData(KORMathVector* oSs, KORMathVector* oSt) = 0;
  // The result point.
  virtual void GetLocalSurData(KORMathPoint* oPoint) = 0;
};

// A new projection on the surface (not owned), or null without memory. Raises 0x20003 for a null
// factory or surface and 0x20016 when the surface's parameter range is below 1e-10.
KORGSDSurProjections* CreateKORGSDSurProjections(KORGeoFactory* iFactory, const KORNurbsSurface* iSurface);
// Deletes the object (null accepted) and nulls the pointer.
void Remove(KORGSDSurProjections*& ioProjections);

#endif
