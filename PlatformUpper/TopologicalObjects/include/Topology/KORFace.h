#ifndef KORFace_h
#define KORFace_h

#include "KORCell.h"

extern const IID IID_KORFace;

// A face: a bounded piece of a plane or a cylinder.
class KORFace : public KORCell
{
  KORDeclareInterface(KORFace)

public:
  // 1 when the face's matter side follows its surface's normal, -1 when it is reversed.
  virtual short GetOrientation() const = 0;
};

KORDeclareHandler(KORFace, KORCell);

#endif
