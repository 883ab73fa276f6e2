// Targets refer to the numbers of the variables, which the model block fixes.
var y;
calib_var;
y = 1;
end;
