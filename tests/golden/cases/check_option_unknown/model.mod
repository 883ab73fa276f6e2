// A word in a command's options that is none of them: the parse error says so and names the options of the statement.
var y k;
varexo e;
model;
y = k(-1) + e;
k = y;
end;
stoch_simul(order = 1);
irf(periods = 20);
