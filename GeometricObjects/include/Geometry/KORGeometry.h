#ifndef KORGeometry_h
#define KORGeometry_h

#include "KORGeometryKind.h"
#include "KORITOVObject.h"

class KORMathBox;
class KORMathTransformation;
class KORTransfoManager;

extern const IID IID_KORGeometry;

// Any geometric object: its box, and its moves and copies through a transformation manager.
class KORGeometry : public KORITOVObject
{
  KORDeclareInterface(KORGeometry)

public:
  // Deprecated: use GetBoundingBox(KORMathBox&).
  virtual KORMathBox GetBoundingBox() const = 0;
  virtual void GetBoundingBox(KORMathBox& oBox) const = 0;
  virtual void Move3D(KORTransfoManager& iManager) = 0;
  virtual KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) = 0;
  virtual unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const = 0;
  // Deprecated: use a KORTransfoManager.
  virtual void ApplyTransformation(const KORMathTransformation& iTransformation) = 0;

  // The interface the object derives from, when it is one of the kinds of KORGeometryKind. Kept last:
  // the interface generator reads the pure operations above.
  virtual KORGeometryKind GetGeometryKind() const { return KORGeometryKind::Other; }
};

KORDeclareHandler(KORGeometry, KORITOVObject);

#endif
