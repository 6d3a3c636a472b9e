#ifndef KORFace_h
#define KORFace_h

#include "KORCell.h"

class KORMathPoint;
class KORSurface;

extern const IID IID_KORFace;

// A face: a bounded piece of a surface.
class KORFace : public KORCell
{
  KORDeclareInterface(KORFace)

public:
  // 1 when the face's matter side follows its surface's normal, -1 when it is reversed.
  virtual short GetOrientation() const = 0;
  // The surface the face lies on as a geometry object of its own (iBody: the body to read it in, null
  // for the face's own): a new reference, null when the face keeps no such object.
  virtual KORSurface* GetSupportSurface(const KORBody* iBody) const = 0;
  // A point of the face into oPoint: 1, or 0 with oPoint unchanged when the face has none to give.
  virtual int GetPointOnFace(KORMathPoint& oPoint) const = 0;
};

KORDeclareHandler(KORFace, KORCell);

#endif
