#ifndef KORFETypeFunction_h
#define KORFETypeFunction_h

// The kind of a new piece of a function made of pieces.
enum TypeFunction
{
  Polynomial = 0,
  Sinus = 1,
  Exponential = 2
};

#endif
