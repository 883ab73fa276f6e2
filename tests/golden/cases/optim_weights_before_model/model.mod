// Weights refer to the numbers of the variables, which the model block fixes.
var y;
optim_weights;
y 1;
end;
