#ifndef KORUserGeometryTOV_h
#define KORUserGeometryTOV_h

#include "KORGeometryTOV.h"

class KORMathBox;

inline constexpr KORTOVClassConstants KORUserGeometryTOVConstants{"KORUserGeometryTOV", 600, 0x07000002u, 20};

// A modeler object that wraps a geometry chosen by the caller, so that it can be kept in a container
// like any other object. Transformations and boxes go to the wrapped geometry; nothing goes on the
// stream, so a user geometry read back wraps nothing.
//
// The wrapped geometry is not used (no use count, no subscription): removing it is not refused. The
// user geometry keeps a system reference on it, so that a wrapped geometry removed from its container
// stays readable until the user geometry lets it go; a removed one counts as none.
class KORUserGeometryTOV : public KORGeometryTOV
{
  KORDeclareTOVClass

public:
  KORUserGeometryTOV();
  ~KORUserGeometryTOV() override;
  KORUserGeometryTOV(const KORUserGeometryTOV&) = delete;
  KORUserGeometryTOV& operator=(const KORUserGeometryTOV&) = delete;

  // Wraps iGeometry (null: none).
  void Set(KORGeometry* iGeometry);
  // The same, then tells the subscribers and the container of the modification.
  void SetGeometry(KORGeometry* iGeometry);
  // The wrapped geometry; null when none or when it has been removed.
  KORGeometry* GetGeometry() const;

  // The wrapped geometry is transformed; the user geometry is modified in every case.
  void ApplyTransformation(const KORMathTransformation& iTransformation) override;
  // The wrapped geometry's box; an empty box without one.
  void GetBoundingBox(KORMathBox& oBox) const;
  // Deprecated: the box by value.
  KORMathBox GetBoundingBox() const;

  // Lets the wrapped geometry go, then the object part's clear.
  void Clear() override;
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

private:
  KORGeometry* _geometry;
};

#endif
