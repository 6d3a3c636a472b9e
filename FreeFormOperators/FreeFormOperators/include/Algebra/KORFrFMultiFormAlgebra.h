#ifndef KORFrFMultiFormAlgebra_h
#define KORFrFMultiFormAlgebra_h

class KORFrFNurbsMultiForm;
class KORMathNurbsBipar;
class KORMathNurbsMultiForm;
class KORMathPolynomX;

// Algebra on non-rational multi-forms. Rational input, a planar multi-form of several forms (product)
// and a vanishing knot span (derivative) raise KORFrFOpeInputError 0x2000c.

// A new multi-form (the caller owns it) whose every form is the form times the polynomial, the
// polynomial's variable being the parameter measured from the first knot.
KORFrFNurbsMultiForm* MutiplyMultiFormByPolynom(const KORFrFNurbsMultiForm* iForm, const KORMathPolynomX* iPolynom);

// A new multi-form (the caller owns it): the first derivative of every form, one degree lower, with
// the input's inner multiplicities (its continuity drops one order everywhere).
KORFrFNurbsMultiForm* DeriveMultiForm(const KORFrFNurbsMultiForm* iForm);

// Fairs the poles of the forms iFormRange[0] to iFormRange[1] (every form when null) in place: the
// least-squares fit of the poles to themselves regularised by the energy of the derivative of order
// iKindOfEnergy (1 to 3, lowered to what the inner multiplicities allow), the first iNbFixedStart + 1
// and the last iNbFixedEnd + 1 poles held. Nothing changes when there is nothing to fair, for a kind of
// 4 or more, or when the energy matrix vanishes.
void ApplyEnergyOnMultiForm(KORMathNurbsMultiForm* ioForm, long iKindOfEnergy, long iNbFixedStart, long iNbFixedEnd,
                            long* iFormRange);

// The same on a surface form in both directions; iFixed holds the fixed pole rows at the sides v low,
// u low, v high and u high.
void ApplyEnergyOnBipar(KORMathNurbsBipar* ioBipar, long iKindOfEnergy, long* const iFixed);

#endif
