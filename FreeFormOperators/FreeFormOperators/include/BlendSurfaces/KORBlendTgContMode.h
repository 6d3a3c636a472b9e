#ifndef KORBlendTgContMode_h
#define KORBlendTgContMode_h

// How the analytic blend sizes its tangent poles: 0 keeps the proportions of the supports' own cross
// pole spacing (scaled to the tangency parameter on average), 1 puts each one at t x alpha from its
// border pole, alpha being the tangent length of an arc spanning the gap.
enum KORBlendTgContMode : int
{
  KORBlendTgContProportional = 0,
  KORBlendTgContArcLength = 1
};

#endif
