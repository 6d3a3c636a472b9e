#ifndef KORMacroPointTOV_h
#define KORMacroPointTOV_h

#include "KORGeometryTOV.h"
#include "KORMacroPointTOVData.h"

class KORMathBox;
class KORMathPoint;
class KORPoint;

inline constexpr KORTOVClassConstants KORMacroPointTOVConstants{"KORMacroPointTOV", 13, 0x04200003u, 150};

// One point standing for several coincident points, its components (persistent type 13). It has no
// coordinates of its own: its position is that of its best point, the first Cartesian component, or
// else the first component. It holds one use of every component, so that the components stay while
// it lives.
class KORMacroPointTOV : public KORGeometryTOV
{
  KORDeclareTOVClass

public:
  KORMacroPointTOV();
  ~KORMacroPointTOV() override;
  KORMacroPointTOV(const KORMacroPointTOV&) = delete;
  KORMacroPointTOV& operator=(const KORMacroPointTOV&) = delete;

  // The component after iCurrent (the first for null); null at the end or for a point that is not
  // a component.
  KORPoint* Next(KORPoint* iCurrent) const;
  // From iCurrent on, the next component on iSupport: a point on that curve or on that surface.
  KORPoint* Next(KORPoint* iCurrent, KORGeometry* iSupport) const;
  // Adds iPoint (nothing when it is a component already) and returns it. The components of a macro
  // point come along: all of them into an empty macro point, else its points on curves and
  // surfaces. Refused: a null point (input error 0x20001), a macro point that holds this one
  // (input error 0x2000e), more than MaxSize components (input error 0x20006).
  KORPoint* Append(const KORPoint* iPoint);
  // Takes a component out and gives its use back.
  void Remove(KORPoint* iPoint);

  // Position of the best point; input error 0x2000f ("KORMacroPoint", "KORPoint") when empty.
  void GetCoord(double& oX, double& oY, double& oZ) const;
  double GetX() const;
  double GetY() const;
  double GetZ() const;
  void GetMathPoint(KORMathPoint& oPoint) const;
  KORMathPoint GetMathPoint() const;
  // The box of the components' positions.
  void GetBoundingBox(KORMathBox& oBox) const;
  KORMathBox GetBoundingBox() const;

  short GetNumberOfComponents() const { return _data.Size(); }

  // Transformation and copies.
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // Object.
  void Clear() override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void CheckUp(KORMK_CHECKUP* iRun) override;
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record whose count exceeds its links
  // or whose components are missing, are no points, repeat, or hold the macro point; the macro point
  // is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The point that gives the position; null when empty and iRaise is 0, else input error 0x2000f.
  KORPoint* GetBestPoint(int iRaise) const;
  KORMathPoint Position() const;
  // 1 when iPoint is this macro point or holds it, at any depth.
  int Holds(const KORPoint* iPoint) const;
  // Appends a component already checked, with its use.
  void AppendComponent(KORPoint* iPoint);
  // Empties the list and gives every use back.
  void ReleaseComponents();

  KORMacroPointTOVData _data;
  mutable KORPoint* _bestPoint;
};

#endif
