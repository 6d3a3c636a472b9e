#ifndef KORNonLinearTransfoSurface_h
#define KORNonLinearTransfoSurface_h

#include "KORSurface.h"

class KORMathNonLinearTransformation;

extern const IID IID_KORNonLinearTransfoSurface;

// The image of a reference surface by a non-linear transformation.
class KORNonLinearTransfoSurface : public KORSurface
{
  KORDeclareInterface(KORNonLinearTransfoSurface)

public:
  virtual void GetTransformation(KORMathNonLinearTransformation*& oTransformation) const = 0;
  virtual KORSurface* GetReference() const = 0;
  virtual void Set(KORMathNonLinearTransformation& iTransformation, KORSurface* iReference) = 0;
};

KORDeclareHandler(KORNonLinearTransfoSurface, KORSurface);

#endif
