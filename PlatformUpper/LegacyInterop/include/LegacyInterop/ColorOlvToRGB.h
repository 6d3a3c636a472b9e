#ifndef ColorOlvToRGB_h
#define ColorOlvToRGB_h

// The red, green and blue components (0 to 255) of a legacy colour index: 1 white, 2 red, 3 green,
// 4 blue, 5 yellow, then ranges of 15 shades, darkest first: 6 to 20 grey to white, 21 to 35 red, 36 to
// 50 green, 51 to 65 dark blue, 66 to 80 yellow, 81 to 95 pink, 96 to 110 light blue, 111 to 125 medium
// blue. Answers 1 and writes the components for those indices; 0 (no colour) and any other index answer
// 0 and leave the components as the caller set them.
int ColorOlvToRGB(int iColor, int& oRed, int& oGreen, int& oBlue);

#endif
