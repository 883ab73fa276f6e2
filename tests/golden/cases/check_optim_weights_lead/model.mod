// A weight on a variable that is not endogenous stops the run; the finding drops the message's own lead and stands at the variable.
var y;
varexo e;
model;
y = e;
end;
optim_weights;
y 1;
  e 2;
end;
