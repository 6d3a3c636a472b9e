#ifndef KORLinearTransfoSurface_h
#define KORLinearTransfoSurface_h

#include "KORSurface.h"

class KORMathTransformation;

extern const IID IID_KORLinearTransfoSurface;

// The image of a reference surface by a linear transformation.
class KORLinearTransfoSurface : public KORSurface
{
  KORDeclareInterface(KORLinearTransfoSurface)

public:
  virtual void GetTransformation(KORMathTransformation*& oTransformation) const = 0;
  virtual KORSurface* GetReference() const = 0;
  virtual void Set(KORMathTransformation& iTransformation, KORSurface* iReference) = 0;
};

KORDeclareHandler(KORLinearTransfoSurface, KORSurface);

#endif
