#ifndef KORSectionDeformerEngine_h
#define KORSectionDeformerEngine_h

class KORFrFMovingFrame;
class KORFrFNurbsMultiForm;
class KORMathPlane;
class KORMathVector;

// A hook for deforming the sections of a sweep; it does nothing.
class KORSectionDeformerEngine
{
public:
  virtual ~KORSectionDeformerEngine() = default;

  void InitializeSections(int, double*, int, KORFrFNurbsMultiForm***) {}
  void SetTangents(int, const KORMathVector*) {}
  void SetMovingFrame(KORFrFMovingFrame*) {}
  void EvalSection(double, const KORMathPlane&, KORFrFNurbsMultiForm**, KORFrFNurbsMultiForm**) {}
};

#endif
