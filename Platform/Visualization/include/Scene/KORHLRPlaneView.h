#ifndef KORHLRPlaneView_h
#define KORHLRPlaneView_h

#include "KORModelIdentificator.h"

#include <array>
#include <vector>

class KOR3DViewpoint;
class KORHLROutput;

// A hidden-line view: the represented model objects, each with its 4 x 4 placement (16 floats by
// columns, the translation in places 12 to 14), the eye and target points, the projection, and the
// output that receives the visible lines. ComputeHLR runs the computation step, which the hidden-line
// libraries override; here it computes nothing.
class KORHLRPlaneView
{
public:
  struct Representation
  {
    KORModelIdentificator identificator;
    std::array<float, 16> placement{};

    const KORModelIdentificator* GetIdentificator() const { return &identificator; }
  };

  KORHLRPlaneView() = default;
  KORHLRPlaneView(const KORHLRPlaneView&) = delete;
  KORHLRPlaneView& operator=(const KORHLRPlaneView&) = delete;
  virtual ~KORHLRPlaneView();

  // Takes the eye, the target and the projection of the viewpoint; null changes nothing.
  virtual void SetViewPoint(KOR3DViewpoint* iViewpoint);
  virtual void ComputeHLR();
  // The computation step.
  virtual void ComputeHiddenLines() {}

  // Adds a representation of iObject (null: a representation of no model object) placed by
  // iPlacement (null: the identity); answers its index.
  int AddRepresentation(KORBaseUnknown* iObject, const float* iPlacement = nullptr);
  void ClearRepresentations() { _representations.clear(); }
  const std::vector<Representation>& GetRepresentations() const { return _representations; }
  int GetRepresentationCount() const { return static_cast<int>(_representations.size()); }

  const std::array<float, 3>& GetEyePoint() const { return _eye; }
  const std::array<float, 3>& GetTargetPoint() const { return _target; }
  // 1 for a central projection from the eye, 0 for a parallel one.
  int GetProjectionFlag() const { return _projection; }

  // The output is the caller's; null: the lines go nowhere.
  void SetOutput(KORHLROutput* iOutput) { _output = iOutput; }
  KORHLROutput* GetOutput() const { return _output; }

private:
  std::vector<Representation> _representations;
  std::array<float, 3> _eye{0.f, 0.f, 1.f};
  std::array<float, 3> _target{0.f, 0.f, 0.f};
  int _projection = 0;
  KORHLROutput* _output = nullptr;
};

#endif
