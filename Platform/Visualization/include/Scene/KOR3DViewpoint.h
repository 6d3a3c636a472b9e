#ifndef KOR3DViewpoint_h
#define KOR3DViewpoint_h

#include <array>

// Where a 3D view looks from and to, and how it projects: parallel along target - eye, or central
// from the eye.
class KOR3DViewpoint
{
public:
  enum Projection : int
  {
    Parallel = 0,
    Conic = 1
  };

  KOR3DViewpoint() = default;
  KOR3DViewpoint(std::array<float, 3> iEye, std::array<float, 3> iTarget, Projection iProjection = Parallel)
    : _eye(iEye), _target(iTarget), _projection(iProjection)
  {
  }

  const std::array<float, 3>& GetEyePosition() const { return _eye; }
  const std::array<float, 3>& GetTarget() const { return _target; }
  Projection GetProjectionType() const { return _projection; }
  void SetEyePosition(std::array<float, 3> iEye) { _eye = iEye; }
  void SetTarget(std::array<float, 3> iTarget) { _target = iTarget; }
  void SetProjectionType(Projection iProjection) { _projection = iProjection; }

private:
  std::array<float, 3> _eye{0.f, 0.f, 1.f};
  std::array<float, 3> _target{0.f, 0.f, 0.f};
  Projection _projection = Parallel;
};

#endif
