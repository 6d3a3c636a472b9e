#ifndef KORUserGeometry_h
#define KORUserGeometry_h

#include "KORGeometry.h"

extern const IID IID_KORUserGeometry;

// A geometric object that carries one other geometry.
class KORUserGeometry : public KORGeometry
{
  KORDeclareInterface(KORUserGeometry)

public:
  virtual void SetGeometry(KORGeometry* iGeometry) = 0;
  virtual KORGeometry* GetGeometry() const = 0;
};

KORDeclareHandler(KORUserGeometry, KORGeometry);

#endif
