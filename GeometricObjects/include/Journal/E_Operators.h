#ifndef E_Operators_h
#define E_Operators_h

// Kinds of the operators that label geometry in the journal of the log book. Replay programs name
// the kinds by these enumerators.
enum E_Operators : int
{
  PRISM = 0,
  REVOL = 1,
  DRAFT = 2,
  FILLET = 3,
  BOOLOPER = 4,
  TAG = 5,
  ADJACENT = 6,
  SWEEP = 7,
  TRANSFO = 8,
  SHELL = 9,
  SPLIT = 10,
  CHAMFER = 11,
  THICKNESS = 12,
  ISB = 13,
  ICB = 14,
  SHBOD = 15,
  FACTO = 16,
  FACE = 17,
  EDGE = 18,
  SKIN = 19,
  // The kind of every KORTOVOperator.
  NONE = 20
};

#endif
