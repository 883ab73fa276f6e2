// Without _longnames the program's lists keep eight characters of each name: variables of one kind whose names begin alike become one name in their list, reported once at the second of them declared; names in different lists, a parameter, and a name declared twice (reported as such only) are no such names.
var output_gap output_growth y yy price_level price_levels output_gain;
varexo output_g;
varrecur output_gaps;
parameters output_gaz;
var yy;
model;
y = output_gap + output_growth + output_g + output_gaps + output_gaz + yy + output_gain;
output_gap = y(-1);
output_growth = y(-1);
output_gain = y(-1);
price_level = y;
price_levels = y;
yy = y;
yy = y(-1);
end;
