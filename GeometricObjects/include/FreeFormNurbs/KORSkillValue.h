#ifndef KORSkillValue_h
#define KORSkillValue_h

// How an operator creation function treats its operator: BASIC runs it at once, ADVANCED lets the
// caller set options before calling Run.
enum KORSkillValue : int
{
  BASIC = 0,
  ADVANCED = 1
};

#endif
