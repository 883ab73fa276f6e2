// A block comment that never closes takes the rest of the file: the finding stands where it opens (not where a comment nested in it opens), and the checks over the whole file, which would find every name unused, are left out.
var y k c i;
varexo e;
parameters alpha beta delta;
alpha = 0.3; beta = 0.99; delta = 0.1;
/* the model, with a comment that never closes
/* a nested comment, closed */
model;
y = k(-1)^alpha + e;
c = y - i;
i = k - (1-delta)*k(-1);
k = beta*c(+1);
end;
initval;
y = 1; k = 1; c = 1; i = 0.1; e = 0;
end;
steady;
