// The translation's messages at the text that caused them: the variable of a shock entry, a variable in a shock value, a parameter as a calibration target, a variable declared after the model block, a statement that is left out.
var y k;
varexo e u;
parameters a;
periods 5;
model;
y = a*k(-1) + e + u;
k = y;
end;
var late;
initval;
y = 1; k = 1; e = 0; u = 0;
late = 2;
end;
shocks;
var e;   periods 1 2;
values 0.1;
var   y;
periods 1;
values 0.2;
var u;
periods 3;
values (k);
end;
calib_var;
y,   a = 0.1;
end;
stoch_simul(irf = 0)
  y;
