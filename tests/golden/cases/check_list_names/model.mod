// Without _longnames the program's lists keep eight characters of each name: variables of all three kinds whose names begin alike become one name there, reported once at the second of them declared; a parameter is no such name, and a name declared twice is reported as such only.
var output_gap output_growth y yy price_level price_levels;
varexo output_g;
varrecur output_gaps;
parameters output_gain;
var yy;
model;
y = output_gap + output_growth + output_g + output_gaps + output_gain + yy;
output_gap = y(-1);
output_growth = y(-1);
price_level = y;
price_levels = y;
yy = y;
yy = y(-1);
end;
