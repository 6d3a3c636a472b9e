#ifndef KORISelectMove3D_h
#define KORISelectMove3D_h

#include "KORInterfaceMacros.h"

class KORMathTransformation;

extern const IID IID_KORISelectMove3D;

// The manipulation protocol of an object moved by the 3D manipulator: a transformation T (or none)
// at the start, at each step and at the end of a move. Each answers 0.
class KORISelectMove3D : public KORBaseUnknown
{
  KORDeclareInterface(KORISelectMove3D)

public:
  virtual HRESULT AttachManipulator(KORBaseUnknown* iManipulator) = 0;
  virtual HRESULT DetachManipulator() = 0;
  virtual HRESULT BeginMove(const KORMathTransformation* iTransformation) = 0;
  virtual HRESULT Move(const KORMathTransformation* iTransformation) = 0;
  virtual HRESULT EndMove(const KORMathTransformation* iTransformation) = 0;
};

KORDeclareHandler(KORISelectMove3D, KORBaseUnknown);

#endif
