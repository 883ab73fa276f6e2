// An option list holds at least one option.
simul;
stoch_simul();
steady;
