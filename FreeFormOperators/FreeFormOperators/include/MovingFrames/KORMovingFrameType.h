#ifndef KORMovingFrameType_h
#define KORMovingFrameType_h

// The kind of a moving frame; the base frame has 0.
enum KORMovingFrameType
{
  KORMovingFrameNone = 0,
  KORMovingFrameParallelToPlane = 1,
  KORMovingFrameOrthogonal = 2,
  KORMovingFramePseudoOrthogonal = 3,
  KORMovingFrameOrthogonalTwoCurves = 4,
  KORMovingFramePseudoOrthogonalTwoCurves = 5
};

#endif
