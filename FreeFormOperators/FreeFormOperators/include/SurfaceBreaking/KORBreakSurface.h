#ifndef KORBreakSurface_h
#define KORBreakSurface_h

#include "KORListPtrKORPCurve.h"
#include "KORSkillValue.h"

class KORGeoFactory;
class KORPCurve;
class KORPointOnSurface;
class KORSurface;

// Cuts a NURBS surface into pieces (two along an iso line or a curve of its parameter plane, four
// through a point) and hands the pieces out one by one as new NURBS surfaces of the factory. The
// cut surface is never changed.
class KORBreakSurface
{
public:
  virtual ~KORBreakSurface() = default;
  // Makes the pieces and moves to the first one; a second call makes them again in place of the
  // earlier ones.
  virtual void Run() = 0;
  // Only side 1 (1) or side 2 (2) of a cut along a curve is made; the iso-line and point cuts ignore it.
  virtual void NoKeepSide(const long& iSide) = 0;
  // The degree across the rows of a cut along a curve may rise by up to iDelta.
  virtual void EnableDeltaDegree(const long& iDelta) = 0;
  // The smoothing tolerance of a cut along a curve becomes twice iTolerance.
  virtual void SetTolerance(const double& iTolerance) = 0;
  virtual long GetNumberOfBreakSurfaces() const = 0;
  // The first piece becomes the current one.
  virtual void BeginningBreakSurface() = 0;
  // Advances to the next piece; 1 while there is one, else 0.
  virtual unsigned char NextBreakSurface() = 0;
  // A new NURBS surface of the factory made from the current piece, at every call; no current piece
  // raises KORFrFOpeInputError 0x20003 ("BreakSurface", "CreateBreakSurface").
  virtual KORSurface* GetBreakSurface() const = 0;
  // Replaces the current piece by a NURBS surface (a caller's modified piece); another kind of
  // surface, or no current piece, raises 0x20003 ("BreakSurface", "SetGlobalBreakSurface").
  virtual void SetGlobalBreakSurface(KORSurface* iSurface) const = 0;
};

// Break along one curve of a NURBS surface's parameter plane: an iso KORPLine gives the exact two-piece
// break, a KORPLine that is not iso gives null and no error, any other curve the segmentation along it.
// A null factory or curve raises 0x20003 ("KORBreakSurface", "KORGeoFactory" or "KORPCurve"), a support
// that is not a NURBS surface 0x20003 ("KORBreakSurface", "KORNurbsSurface"). BASIC runs at once.
KORBreakSurface* CreateBreakSurface(KORGeoFactory* iFactory, KORPCurve* iCurve, KORSkillValue iSkill);
// Break along a chain of curves on one NURBS surface; one curve is treated as above. An empty list raises
// 0x20003 ("KORBreakSurface", "Pas de Pcurves!!").
KORBreakSurface* CreateBreakSurface(KORGeoFactory* iFactory, KORListPtrKORPCurve& iCurves, KORSkillValue iSkill);
// Break into four pieces along both iso lines through a point of a NURBS surface. A null factory or point
// raises 0x20003 ("KORBreakSurface", "KORGeoFactory" or "KORPointOnSurface").
KORBreakSurface* CreateBreakSurface(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORBreakSurface*& ioOperator);

#endif
