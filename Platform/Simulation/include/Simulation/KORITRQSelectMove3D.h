#ifndef KORITRQSelectMove3D_h
#define KORITRQSelectMove3D_h

#include "KORInterfaceMacros.h"

class KORMathTransformation;

extern const IID IID_KORITRQSelectMove3D;

// The fitting workbench's copy of the manipulation protocol: the same five operations.
class KORITRQSelectMove3D : public KORBaseUnknown
{
  KORDeclareInterface(KORITRQSelectMove3D)

public:
  virtual HRESULT AttachManipulator(KORBaseUnknown* iManipulator) = 0;
  virtual HRESULT DetachManipulator() = 0;
  virtual HRESULT BeginMove(const KORMathTransformation* iTransformation) = 0;
  virtual HRESULT Move(const KORMathTransformation* iTransformation) = 0;
  virtual HRESULT EndMove(const KORMathTransformation* iTransformation) = 0;
};

KORDeclareHandler(KORITRQSelectMove3D, KORBaseUnknown);

#endif
