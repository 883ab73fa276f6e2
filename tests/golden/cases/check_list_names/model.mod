// Without _longnames the program's lists keep eight characters of each name: variables of all three kinds whose names begin alike become one name there; a parameter is no such name, and a name declared twice is reported as such only.
var output_gap output_growth y yy;
varexo output_g;
varrecur output_gaps;
parameters output_gain;
var yy;
model;
y = output_gap + output_growth + output_g + output_gaps + output_gain + yy;
output_gap = y(-1);
output_growth = y(-1);
yy = y;
yy = y(-1);
end;
