// No endogenous variable declared yet: an empty list.
d_corr;
var y cons k;
varexo e;
model;
y = k(-1) + e;
cons = y;
k = y - cons;
end;
// Without names: every endogenous variable, in name order.
d_corr;
d_corr y cons;
// The list of rplot is not the list of d_corr.
rplot y k;
d_corr;
// Names are copied as written, variables or not.
d_corr y=z, foo;
// A long line is never broken inside: it moves to a line of its own.
d_corr a_rather_long_name_for_one_series another_long_name_of_a_series y k cons;
